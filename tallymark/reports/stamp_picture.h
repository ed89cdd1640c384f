#pragma once
// The stamp at the top of the first page, drawn here so that no picture file is needed.

#include <QImage>

namespace tallymark {

// A 375 x 105 black-and-white picture.
QImage stampPicture();

}  // namespace tallymark
