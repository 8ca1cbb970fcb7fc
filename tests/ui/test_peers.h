// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests look at inside the windows, which the program itself never asks of them.

#include "ui/frm_main.h"
#include "ui/frm_preview.h"

namespace meshfold::ui {

class frmMainTestPeer {
public:
    static const Converter& converter(const frmMain& window) { return window.converter_; }
    // The Convert All run going on, or null.
    static convert_all::ConvertAllRun* convertAllRun(const frmMain& window) {
        return window.convertAll_;
    }
    // Whether conversions are being undone (Undo Convert, Undo All).
    static bool undoing(const frmMain& window) { return window.undoing_; }
    // Whether the folder is being read again, off the window's thread.
    static bool rereadingFolder(const frmMain& window) { return window.rereader_.busy(); }
    // The preview window, once Options > Preview has opened it.
    static frmPreview* preview(const frmMain& window) { return window.preview_; }
};

class frmPreviewTestPeer {
public:
    static bool comparing(const frmPreview& preview) { return preview.comparing(); }
    static void setTriangleBudget(frmPreview& preview, std::uint64_t triangles) {
        preview.triangleBudget_ = triangles;
    }
};

}  // namespace meshfold::ui
