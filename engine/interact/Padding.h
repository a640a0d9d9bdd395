#pragma once
// Space kept free inside a list's content or a layout group's rect, in node units.
namespace eng {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

}  // namespace eng
