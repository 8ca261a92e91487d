#include <gtest/gtest.h>

#include <map>

#include "tests/support/RecordingCanvas.h"
#include "view/PlaneView.h"

namespace {

std::map<std::uint32_t, int> Colours(const TPlaneImage& image) {
  std::map<std::uint32_t, int> colours;
  for (std::uint32_t pixel : image.Pixels) {
    ++colours[pixel];
  }
  return colours;
}

// At scale 1 every triangle covers the board's 170 pixels: living cells in red, those born in
// the last step in blue, and the pixels are put on the canvas whole.
TEST(PlaneView, FilledTrianglesTakeTheBoardsColours) {
  const TFreePlane before({{10, 5}, {11, 5}});
  const TFreePlane now({{10, 5}, {12, 5}, {13, 6}, {-400, 3}});
  const TPlaneGeometry geometry{1, {300, 100}};
  TPlaneImage image;
  TRecordingCanvas canvas;
  DrawPlane(now, before, geometry, 640, 400, image, canvas);
  const auto colours = Colours(image);
  EXPECT_EQ(colours.at(PlaneAlive), 170);
  EXPECT_EQ(colours.at(PlaneNewborn), 2 * 170);  // (−400, 3) lies far left of the view
  EXPECT_EQ(colours.at(PlaneEmpty), 640 * 400 - 3 * 170);
  ASSERT_EQ(canvas.Calls.size(), 1u);
  EXPECT_EQ(canvas.Calls[0].Kind, TCanvasCall::ckPixelsOut);
  EXPECT_EQ(canvas.Calls[0].ToX, 640);
  EXPECT_EQ(canvas.Calls[0].ToY, 400);
  EXPECT_EQ(canvas.Calls[0].Pixels, image.Pixels);
}

// Smaller, a cell far from others is a dot of one pixel; smaller still, a pixel is shaded by
// the share of its triangles alive, full red where every one lives.
TEST(PlaneView, SmallTrianglesBecomeDotsAndThenADensity) {
  TGridPattern apart;
  for (int k = 0; k < 20; ++k) {
    apart.push_back({8 * k, 4 * k});
  }
  const TFreePlane sparse(apart);
  TPlaneImage image;
  ASSERT_EQ(PlaneDrawingAt(0.125), pdCells);
  RenderPlane(sparse, sparse, {0.125, {5, 5}}, 200, 200, image);
  EXPECT_EQ(Colours(image).at(PlaneAlive), 20);

  TGridPattern block;
  TGridPattern halfBlock;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 512; ++x) {
      block.push_back({x, y});
      if (x % 2 == 0) {
        halfBlock.push_back({x, y});
      }
    }
  }
  // 17 cells across and 10 rows down to a pixel: 170 triangles, a pixel's whole room.
  const TPlaneGeometry far{1.0 / 170, {0, 0}};
  const TFreePlane full(block);
  RenderPlane(full, full, far, 40, 40, image);
  EXPECT_EQ(image.Pixels[40 * 10 + 10], PlaneAlive);
  const TFreePlane half(halfBlock);
  RenderPlane(half, half, far, 40, 40, image);
  const std::uint32_t middle = image.Pixels[40 * 10 + 10];
  EXPECT_EQ(middle & 0xFFFF0000u, PlaneAlive);
  EXPECT_NEAR(static_cast<int>(middle & 0xFF), 128, 20);
  EXPECT_EQ(image.Pixels[40 * 35 + 35], PlaneEmpty);  // past the block
}

}  // namespace
