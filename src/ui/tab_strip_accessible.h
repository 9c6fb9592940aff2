// What assistive technology sees of a tab strip. Qt 6.4 marks the selected
// tab only as "focused", which screen readers take for the keyboard focus;
// this marks it "selected", as a page tab list should, and describes the
// strip by its selected tab.
#pragma once

namespace tessaril {
namespace ui {

// Speaks for every QTabBar created after the call; calling it again does
// nothing.
void InstallTabStripAccessibility();

}  // namespace ui
}  // namespace tessaril
