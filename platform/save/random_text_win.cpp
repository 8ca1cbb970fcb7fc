// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRandomGenerator>

#include "platform/save/random_text.h"

namespace meshfold::platform {

// The system's random source (RtlGenRandom beneath), which never runs dry on Windows.
bool fillRandom(unsigned char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(QRandomGenerator::system()->bounded(256));
    return true;
}

}  // namespace meshfold::platform
