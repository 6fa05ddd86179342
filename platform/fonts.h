#pragma once

namespace platform {

// Maps the Korean font names of the forms ("굴림", "Gulim", "굴림체") to an installed
// Korean font, so their texts show instead of empty boxes.
void installFontSubstitutes();

}  // namespace platform
