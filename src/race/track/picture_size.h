#pragma once
// The size of a picture, for code that places things by the pictures' sizes without drawing
// them (road strips, bridge planks).

namespace br::race {

/// Width and height of a picture in design pixels.
struct PictureSize {
  double width = 0, height = 0;
};

}  // namespace br::race
