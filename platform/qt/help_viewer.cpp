#include "platform/qt/help_viewer.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

namespace cyclonym {
namespace {

// Links inside a page name their topic in this scheme; any other link is ignored.
constexpr const char* TopicScheme = "topic";

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// A name quoted in the help ("2-bromo-4-methyl-5-nitroaniline", "benzoic acid") is never
// broken across lines, so that a student can copy it letter by letter: its blanks become
// no-break spaces and a word joiner follows each hyphen and comma, where lines could break
// otherwise. A quoted sentence (with a full stop or a question mark) still breaks as text
// does. What is copied out of the page reads as it was written (PlainPageText).
constexpr char16_t WordJoiner = 0x2060;

QString Unbreakable(const QString& name) {
  QString kept;
  for (QChar c : name) {
    if (c == QLatin1Char(' ')) {
      kept += QChar(QChar::Nbsp);
      continue;
    }
    kept += c;
    if (c == QLatin1Char('-') || c == QLatin1Char(',')) kept += QChar(WordJoiner);
  }
  return kept;
}

QString KeepQuotedNamesWhole(const std::string& text) {
  const QStringList parts = QString::fromStdString(text).split(QLatin1Char('"'));
  QString html;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) html += QStringLiteral("&quot;");
    const bool quoted = i % 2 == 1 && i + 1 < parts.size();
    const bool sentence = parts[i].contains(QLatin1Char('.')) ||
                          parts[i].contains(QLatin1Char('?')) ||
                          parts[i].contains(QLatin1Char('!'));
    html += (quoted && !sentence ? Unbreakable(parts[i]) : parts[i]).toHtmlEscaped();
  }
  return html;
}

// The page's text as written in the help file: without the marks that keep names whole.
QString PlainPageText(QString text) {
  text.remove(QChar(WordJoiner));
  text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
  return text;
}

// The page, whose copied text is the help file's own.
class HelpPage : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

 protected:
  QMimeData* createMimeDataFromSelection() const override {
    auto* data = new QMimeData;
    data->setText(PlainPageText(textCursor().selection().toPlainText()));
    return data;
  }
};

QString SpansHtml(const std::vector<HelpSpan>& spans) {
  QString html;
  for (const HelpSpan& span : spans) {
    if (span.Link.empty()) {
      html += KeepQuotedNamesWhole(span.Text);
    } else {
      // Keywords are letters, digits and underscores only, so they stand in a URL as they are.
      html += QStringLiteral("<a href=\"%1:%2\">%3</a>")
                  .arg(TopicScheme, Escaped(span.Link), Escaped(span.Text));
    }
  }
  return html;
}

QString TopicHtml(const HelpTopic& topic) {
  QString html = QStringLiteral("<h2>%1</h2>").arg(Escaped(topic.Title));
  bool in_list = false;
  for (const HelpBlock& block : topic.Body) {
    if (in_list && block.Kind != HelpBlockKind::Bullet) {
      html += QStringLiteral("</ul>");
      in_list = false;
    }
    switch (block.Kind) {
      case HelpBlockKind::Heading:
        html += QStringLiteral("<h3>%1</h3>").arg(SpansHtml(block.Spans));
        break;
      case HelpBlockKind::Paragraph:
        html += QStringLiteral("<p>%1</p>").arg(SpansHtml(block.Spans));
        break;
      case HelpBlockKind::Bullet:
        if (!in_list) html += QStringLiteral("<ul>");
        in_list = true;
        html += QStringLiteral("<li>%1</li>").arg(SpansHtml(block.Spans));
        break;
      case HelpBlockKind::Verbatim: {
        QString lines;
        for (const HelpSpan& line : block.Spans) {
          if (!lines.isEmpty()) lines += QLatin1Char('\n');
          lines += Escaped(line.Text);
        }
        html += QStringLiteral("<pre>%1</pre>").arg(lines);
        break;
      }
    }
  }
  if (in_list) html += QStringLiteral("</ul>");
  return html;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QString::fromLatin1(HelpViewerTitle));
  // The viewer goes with the program: it never keeps the program running once the main
  // window has closed.
  setAttribute(Qt::WA_QuitOnClose, false);

  page_ = new HelpPage(this);
  page_->setOpenLinks(false);  // links are handled here, and only topic links
  page_->setOpenExternalLinks(false);
  contents_ = new QPushButton(tr("&Contents"), this);
  back_ = new QPushButton(tr("&Back"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents_);
  buttons->addWidget(back_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(page_);
  resize(520, 600);

  connect(page_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
  connect(contents_, &QPushButton::clicked, this, [this] { ShowIndex(); });
  connect(back_, &QPushButton::clicked, this, &HelpViewer::GoBack);
  UpdateButtons();
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::SetHelpFile(HelpFile file) {
  file_ = std::move(file);
  has_file_ = !file_.Topics.empty();
  // The file is read again at every request; Back still leads to the topics seen before,
  // as long as the file has them.
  std::erase_if(history_,
                [this](const Visit& seen) { return !FindHelpTopic(file_, seen.keyword); });
  if (!FindHelpTopic(file_, current_)) current_.clear();
  UpdateButtons();
}

bool HelpViewer::ShowTopic(std::string_view keyword) {
  if (!has_file_) {
    DisplayProblem(tr("No help"), tr("No help file is loaded."), false);
    return false;
  }
  const HelpTopic* topic = FindHelpTopic(file_, keyword);
  if (topic == nullptr) {
    DisplayProblem(
        tr("Topic not found"),
        tr("The help file has no topic \"%1\".")
            .arg(QString::fromLatin1(keyword.data(), static_cast<qsizetype>(keyword.size()))),
        true);
    return false;
  }
  Display(*topic);
  return true;
}

bool HelpViewer::ShowIndex() {
  if (!has_file_) return ShowTopic("");
  Display(HelpIndex(file_));
  return true;
}

void HelpViewer::ShowProblem(const std::string& message) {
  file_ = HelpFile{};
  has_file_ = false;
  history_.clear();
  DisplayProblem(tr("Help is not available"), QString::fromStdString(message), false);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
  // Escape closes the viewer, as it closes a box.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

QString HelpViewer::PageText() const { return PlainPageText(page_->toPlainText()); }

int HelpViewer::ScrollPosition() const { return page_->verticalScrollBar()->value(); }

void HelpViewer::Display(const HelpTopic& topic, int scroll) {
  if (!current_.empty() && current_ != topic.Keyword) {
    history_.push_back({current_, ScrollPosition()});
  }
  current_ = topic.Keyword;
  page_->setHtml(TopicHtml(topic));
  // The page is laid out now, so that the scroll bar knows its range before it is set.
  page_->document()->setTextWidth(page_->viewport()->width());
  page_->document()->size();
  page_->verticalScrollBar()->setMaximum(
      std::max(page_->verticalScrollBar()->maximum(),
               static_cast<int>(page_->document()->size().height()) - page_->viewport()->height()));
  page_->verticalScrollBar()->setValue(scroll);
  UpdateButtons();
}

void HelpViewer::DisplayProblem(const QString& heading, const QString& message,
                                bool link_to_index) {
  if (!current_.empty()) history_.push_back({current_, ScrollPosition()});
  current_.clear();
  QString html =
      QStringLiteral("<h2>%1</h2><p>%2</p>").arg(heading.toHtmlEscaped(), message.toHtmlEscaped());
  if (link_to_index) {
    html +=
        QStringLiteral("<p><a href=\"%1:%2\">%3</a></p>")
            .arg(TopicScheme, Escaped(HelpIndex(file_).Keyword), Escaped(HelpIndex(file_).Title));
  }
  page_->setHtml(html);
  UpdateButtons();
}

void HelpViewer::FollowLink(const QUrl& url) {
  if (url.scheme() != QLatin1String(TopicScheme)) return;
  ShowTopic(url.path().toStdString());
}

void HelpViewer::GoBack() {
  if (history_.empty()) return;
  const Visit seen = history_.back();
  history_.pop_back();
  const HelpTopic* topic = FindHelpTopic(file_, seen.keyword);
  if (topic == nullptr) return;
  current_.clear();              // going back adds nothing to the history
  Display(*topic, seen.scroll);  // where the student had read to
}

void HelpViewer::UpdateButtons() {
  contents_->setEnabled(has_file_);
  back_->setEnabled(!history_.empty());
}

}  // namespace cyclonym
