#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace meshfold::platform {

// Copies every extended attribute `from` holds (the access list among them) onto `to`, but for
// the mark of an unfinished save, which belongs to the file it was set on. Gives a sentence
// naming those that could not be kept and why; empty when all were.
std::string copyAttributes(int from, int to);

// Gives `fd` what can be kept of the file `info` describes: its owner and group (else the
// group alone), the extended attributes of `from` (when it is open, -1 otherwise; `notice`
// names those refused), and then its permission bits, setuid and setgid included, which a
// change of owner would have cleared. False with errno when the permissions could not be set.
bool copyMetadata(int from, int fd, const struct stat& info, std::string& notice);

// Copies `size` bytes of `from` (from its start) over the start of `to`; false with errno, EIO
// when `from` turned out shorter.
bool copyBytes(int from, int to, std::uint64_t size);

}  // namespace meshfold::platform
