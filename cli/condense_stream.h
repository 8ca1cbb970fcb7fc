#pragma once

#include "core/clock.h"
#include "core/line_reader.h"
#include "core/line_sink.h"

namespace meshfold::cli {

// Condenses `source` line by line into `output` under the window's rules, and gives `summary`
// each comment and group line as read (and each object line, folding objects). Holds only the
// line in hand, so memory stays flat whatever the size of the source. False when the source could
// not be read to its end.
bool condenseStream(LineReader& source, Clock& clock, bool keepComments, bool foldObjects,
                    LineSink& output, LineSink& summary);

}  // namespace meshfold::cli
