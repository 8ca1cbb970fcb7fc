// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace meshfold::ui {
class frmMain;
}

namespace meshfold::bench {

// Options > Preview on large models in the real window: the time from the listings being
// complete to both views drawn, the memory the preview adds, the longest pause of the event
// loop meanwhile, and the time a turn by the mouse takes to redraw. On the window benchmark's
// model (scattered points joined at random: every face spans the model) and on a surface of the
// same size, as a real mesh is.
void benchPreview(ui::frmMain& window, const std::string& dataFolder, std::uint64_t sizeMb);

}  // namespace meshfold::bench
