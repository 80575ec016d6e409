// Grows text art drawn at one size to a larger one by repeating whole rows and columns, so
// that every pixel of the larger picture is a pixel of the drawn one: nothing is blurred or
// mixed, and the picture keeps its proportions to within one pixel.
#pragma once

#include "IconFile.h"

namespace pictures {

// Each axis repeats its lines as evenly as nearest-neighbour scaling would, but moves a
// repeat by up to one line where that puts it inside a band of equal lines rather than on a
// line one pixel thick, so that thin outlines stay thin. Up to twice the size; throws
// std::invalid_argument for a side below the art's or above twice it, or art that is not square.
Art ScaleArt(const Art& art, int side);

// The art with its rows as columns: a picture of rows of equal length.
Art Transposed(const Art& lines);

}  // namespace pictures
