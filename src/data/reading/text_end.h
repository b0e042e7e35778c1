#pragma once

#include "reading/internals.h"

// Private to the data set: what follows a text that is read before the rest of the file.

namespace quelmora {

/// What follows a text.
enum class TextEnd {
    FileEnd,    ///< nothing: the file ends with it
    LineStart,  ///< text that starts a line, after the line end that ends the text
    Unknown,    ///< text not read yet: a point, a character or a CR LF may go on in it
};

}  // namespace quelmora
