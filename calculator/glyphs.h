#pragma once

#include <QIcon>
#include <QPixmap>

// The window's artwork, drawn in code: no icon theme is searched and no image file decoded
// at start-up, and no font is loaded for a picture.
namespace glyphs {

QIcon program();      // toolbar picture and window icon
QIcon newFile();      // the new command and the pages' Clear buttons
QIcon calculate();    // the calculate command
QIcon options();      // the options command
QIcon homePage();     // the home-page command
QIcon information();  // the options panel's explanation

// The number pad's pictures, drawn pixel for pixel.
QPixmap padCalculator();  // the pad's picture and the buttons that open it, 16 x 16
QPixmap padClose();       // the pad's close button, 9 x 9

}  // namespace glyphs
