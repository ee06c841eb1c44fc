// The program's pictures, drawn by code: the icon (32 x 32) and the logo (160 x 80) of the About
// box. The logo keeps its size: the About box places it by that size.
#pragma once

#include <QPixmap>

namespace qv {

constexpr int kLogoWidth = 160;
constexpr int kLogoHeight = 80;

QPixmap ProgramIcon();
QPixmap CompanyLogo();

}  // namespace qv
