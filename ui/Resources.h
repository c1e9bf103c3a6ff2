// The window's compiled-in resources: its description, the picture and the icon.
#pragma once

#include <QIcon>

namespace ui {

inline constexpr const char* kForm1Description = ":/ui/Unit1.json";
inline constexpr const char* kMainIcon = ":/ui/MAINICON";

// Registers the resources of this library with Qt: a static library's
// resources are not linked in until something calls for them.
void LoadResources();

// The program's icon MAINICON.
QIcon MainIcon();

}  // namespace ui
