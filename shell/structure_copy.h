// Copying the compound on the screen for other programs: as SMILES, as a MOL file, or as
// the picture the drawing area shows, under the clipboard types chemistry editors, office
// programs and text fields look for.
#pragma once

#include <QMimeData>
#include <memory>

#include "platform/picture.h"

namespace cyclonym {

enum class CopyKind {
  Smiles,   // chemical/x-daylight-smiles and plain text
  MolFile,  // chemical/x-mdl-molfile and plain text
  Picture,  // image/png (and the other image types Qt offers from it) and image/svg+xml
};

// The compound as drawn (the compound record's ring) or, for a picture, what the drawing
// area shows (shown), as clipboard data. The name of the compound is not in it: the
// compound may still be unsolved. REQUIRES: a QGuiApplication exists.
std::unique_ptr<QMimeData> StructureData(CopyKind kind, const Picture& shown);

}  // namespace cyclonym
