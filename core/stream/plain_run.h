// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace meshfold {

// The end of the stretch from `from` that can be copied to the output as it is: ordinary
// lines ended by CR LF. It stops at the first position that needs a look of its own:
//  - a CR not followed by LF, or an LF not preceded by CR (a line end to write as CR LF);
//  - a byte after an LF that may start a comment or group line ("#", "g", "G", and "o" when
//    `objects` fold; it also stops at a few bytes that only look alike, which the caller then
//    finds ordinary).
// Reads one byte before `from` and one after the position it looks at, so the caller keeps
// from - 1 and limit readable; returns `limit` when nothing stops it before.
const char* plainRunEnd(const char* from, const char* limit, bool objects);

// The same, but an LF alone that ends an ordinary line and is followed by another one does not
// stop it: its place goes into `lineFeeds` (at most `room` of them, `found` says how many), and
// the stretch goes on. When the room is used up, it ends just after the last LF kept.
const char* plainRunEndKeepingLineFeeds(const char* from, const char* limit, bool objects,
                                        const char** lineFeeds, std::size_t room,
                                        std::size_t& found);

// The stretch plainRunEndKeepingLineFeeds finds, copied on the way to `out` with a CR written
// before each LF alone: the lines of a model with LF line ends, written as CR LF in one pass.
// It works in steps of 64 bytes, so it may end before the stretch does: where fewer than 128
// bytes are left before `limit` or before `outLimit` (never between a CR and its LF). Each
// step reads up to 127 bytes on and writes up to 31 bytes past what it copies, so `out` needs
// that much room past `outLimit`. Returns where it stopped and the end of what it wrote.
// Without a vector unit it copies nothing.
struct CopiedRun {
    const char* stop;
    char* out;
};
CopiedRun copyPlainRun(const char* from, const char* limit, bool objects, char* out,
                       char* outLimit);

}  // namespace meshfold
