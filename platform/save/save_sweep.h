// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/save/save_state.h"

namespace meshfold::platform {

// Removes what stopped saves of this model by this user left where this save makes its files:
// names a save gives its files for this model, this user's own, of one name, bound to this
// very model, that no running save holds; never while the model carries a mark, which may
// name one of them. The binding, not the name, proves a file is one of the model's.
void sweepLeftovers(Saving& s);

// The same for the one name a plain replacement's new content and backup take first
// (firstScratchName): the only leftovers a stop in the instant of their naming can leave,
// looked at without listing the folder.
void sweepFirstName(Saving& s);

}  // namespace meshfold::platform
