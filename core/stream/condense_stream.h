// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "core/byte_source.h"
#include "core/clock.h"
#include "core/file_system.h"
#include "core/stream/line_sinks.h"

namespace meshfold {

enum class StreamOutcome {
    Done,
    ReadFailed,  // the source could not be read to its end; the error is the source's
    NotText,     // the source is not a text model; the error says why
};

struct StreamResult {
    StreamOutcome outcome = StreamOutcome::Done;
    std::string error;
};

// Condenses `source` under the window's rules into `output` (nothing is written when it is
// null, as for a dry run), giving `summary` each comment and group line as read. Folding
// objects, an object line ("o ...") counts as a group line.
//
// Almost every byte of a model passes through unchanged, so the work is a copy of long runs
// of bytes: from a source that shows its bytes in place (a mapped file), views of `viewSize`
// bytes whose long runs go out in gathered writes straight from the view; from any other,
// blocks of `blockSize` read. Only a line end that is not CR LF and the comment and group
// lines are handled one by one. A line's class is decided by its first byte, so a line of any
// length streams in pieces; memory is a block or a view, and a small side buffer, whatever the
// source.
StreamResult condenseStream(ByteSource& source, Clock& clock, bool keepComments, bool foldObjects,
                            LineWriter* output, PieceSink& summary,
                            std::size_t blockSize = kStreamBlock,
                            std::size_t viewSize = kStreamView);

}  // namespace meshfold
