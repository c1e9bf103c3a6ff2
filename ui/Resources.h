// The window's compiled-in resources: its description, the picture and the icon.
#pragma once

#include <QIcon>

namespace ui {

inline constexpr const char* kForm1Description = ":/ui/Unit1.json";
// With its suffix, Qt picks the PNG reader by the name; without one it would
// look the file up in the system's MIME database (some 0.5 ms and 0.8 MB).
inline constexpr const char* kMainIcon = ":/ui/MAINICON.png";

// Registers the resources of this library with Qt: a static library's
// resources are not linked in until something calls for them.
void LoadResources();

// The program's icon MAINICON.
QIcon MainIcon();

}  // namespace ui
