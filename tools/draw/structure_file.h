// The structure of a ring as cyclonym-draw writes it for chemistry programs: a MOL file, an
// SD file of one record, or a SMILES file of one line, through the core's writers
// (formats/structure_formats.h). No Qt; the file itself is written by output_file.h.
#pragma once

#include <string>

#include "model/compound.h"
#include "naming/answer_key.h"
#include "tools/draw/draw_options.h"

namespace cyclonym {

// The file's contents for the ring: as drawn, or with locants in the numbering of its name
// as the program's Redraw draws it, titled with its name, both by the answer key. MOL: the
// MOL block; SD: the block with the data items NAME and RING and "$$$$"; SMILES: the
// SMILES, a tab, the name and a newline. Leaves the ring in the compound record, named.
// REQUIRES: IsStructureFormat(format).
std::string StructureFileText(const RingCodes& ring, bool locants, Format format,
                              AnswerKey answer_key = AnswerKey::Drill);

}  // namespace cyclonym
