/*
 * Resizes textures, saves camera pictures as PNG files and copies render targets into textures.
 * SaveScene ties these together: it draws the camera into a new target if it has none, copies the
 * target into a texture, passes small pictures through ChangeScale and writes the file.
 * ChangeScale splits the rows among threads that read one source bitmap and write separate rows of
 * one result, so they need no lock.
 */
#include "foundation/util/capture.h"

#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace Velquin::Util {
namespace {

constexpr int kLargestSide = 16384;

// The clamp lets Bilinear ask for neighbours beyond the last column or row; it gets the edge pixel
// again.
Color ColorAt(const Bitmap& bitmap, glm::ivec2 at) {
  at = glm::min(at, bitmap.Size() - 1);
  return bitmap.At(at.x, at.y).ToColor();
}

Color Bilinear(const Bitmap& bitmap, Vec2 at) {
  const glm::ivec2 cell = at, right(1, 0), up(0, 1);
  const Vec2 t = at - Vec2(cell);
  return Lerp(Lerp(ColorAt(bitmap, cell), ColorAt(bitmap, cell + right), t.x),
              Lerp(ColorAt(bitmap, cell + up), ColorAt(bitmap, cell + 1), t.x), t.y);
}

void ScaleBand(const Bitmap& source, Bitmap& result, int start, int end, bool useBilinear) {
  // Going from 4 to 8 pixels, the bilinear step is 3 / 8, so x = 7 reads at 2.625, between pixels
  // 2 and 3; the plain step is 4 / 8, and x = 7 reads pixel 3.
  const Vec2 ratio = Vec2(source.Size() - (useBilinear ? 1 : 0)) / Vec2(result.Size());
  for (int y = start; y < end; ++y) {
    for (int x = 0; x < result.Size().x; ++x) {
      const Vec2 at = Vec2(x, y) * ratio;
      result.At(x, y) = Pixel::From(useBilinear ? Bilinear(source, at) : ColorAt(source, at));
    }
  }
}

bool FailToSave(std::string_view problem) {
  Log::Error("[ScreenShotUtil.SaveScene] {}", problem);
  return false;
}

}  // namespace

void TextureScaleUtil::ChangeScale(Texture* texture, int width, int height, bool useBilinear) {
  const auto isSane = [](int side) { return side >= 1 && side <= kLargestSide; };
  if (!texture || texture->GetBitmap().Pixels().empty())
    return Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
  if (!isSane(width) || !isSane(height))
    return Log::Error("[TextureScaleUtil.ChangeScale] {} 가 정상적이지 않습니다.",
                      isSane(width) ? "height" : "width");

  Bitmap result({width, height});
  // hardware_concurrency may return 0, and a band needs at least one row, hence the clamp. With 10
  // rows and 4 bands, three workers take 2 rows each and this thread takes the rest, rows 6 to 9.
  const int bands = glm::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, height),
            rows = height / bands;
  std::vector<std::jthread> workers;
  workers.reserve(bands - 1);
  for (int band = 0; band < bands - 1; ++band) {
    workers.emplace_back(ScaleBand, std::cref(texture->GetBitmap()), std::ref(result), band * rows,
                         (band + 1) * rows, useBilinear);
  }
  ScaleBand(texture->GetBitmap(), result, (bands - 1) * rows, height, useBilinear);
  if (!workers.empty()) {
    Log::Info("Scaleing Process Begin.");
    // Destroying a jthread joins it, so every row is written before the result is moved into the
    // texture.
    workers.clear();
    Log::Info("Scaleing Process End.");
  }
  texture->Edit() = std::move(result);
}

bool ScreenShotUtil::SaveScene(std::string folder, std::string fileName, Camera* camera, int outputSize) {
  constexpr int kSmallestUnfiltered = 1024;
  if (folder.empty()) return FailToSave("폴더 경로가 정상적이지 않습니다.");
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (folder.ends_with('/')) folder.pop_back();
  if (fileName.empty()) return FailToSave("파일 이름이 지정되지 않았습니다.");
  if (fileName.find(".png") == std::string::npos) fileName += ".png";
  if (!camera) return FailToSave("카메라가 지정되지 않았습니다.");
  if (outputSize < 1 || outputSize > kLargestSide) return FailToSave("outputSize 가 정상적이지 않습니다.");

  const glm::ivec2 size(outputSize);
  if (!camera->target) TextureExtension::CaptureJob(*camera, std::make_shared<RenderTarget>(size));
  Texture picture{Bitmap(size)};
  // The exchange takes the target off the camera, and the pointer it returns keeps the target
  // alive until the copy is done.
  picture.Edit().Copy(std::exchange(camera->target, nullptr)->Read(), {}, size, {});
  // The size stays the same; the sampling step of (size - 1) / size blends neighbouring pixels a
  // little.
  if (outputSize < kSmallestUnfiltered) TextureScaleUtil::ChangeScale(&picture, outputSize, outputSize, true);

  const std::string path = folder + "/" + fileName;
  if (!picture.GetBitmap().SavePng(path)) return FailToSave("파일을 저장하지 못했습니다. " + path);
  Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n{}", path);
  return true;
}

namespace TextureExtension {

void CaptureJob(Camera& camera, const std::shared_ptr<RenderTarget>& target) {
  camera.target = target;
  camera.Render();
}

void Capture(const std::shared_ptr<RenderTarget>& target, Camera* camera) {
  if (target && camera) CaptureJob(*camera, target);
}

void Capture(const std::shared_ptr<RenderTarget>& target, Camera* camera, int cullingMask) {
  if (!camera) return;
  const int usual = std::exchange(camera->cullingMask, cullingMask);
  Capture(target, camera);
  camera->cullingMask = usual;
}

void PictureJob(const RenderTarget& source, Texture& texture, const Rect& sourceRect, int dstX, int dstY) {
  // Turns rows counted from the top into rows counted from the bottom: in a source 100 high, rows
  // 10 to 30 start at 100 - 30 = 70.
  const glm::ivec2 from(sourceRect.min.x, source.Size().y - static_cast<int>(sourceRect.max.y));
  texture.Edit().Copy(source.Read(), from, sourceRect.Size(), {dstX, dstY});
}

void Picture(const RenderTarget* source, Texture* texture, const Rect& sourceRect, int dstX, int dstY) {
  if (source && texture) PictureJob(*source, *texture, sourceRect, dstX, dstY);
}

void Picture(const RenderTarget* source, Texture* texture, int srcX, int srcY, int dstX, int dstY) {
  // The rectangle runs from the given corner to the far corner of the source.
  if (source) Picture(source, texture, Rect{{srcX, srcY}, source->Size()}, dstX, dstY);
}

}  // namespace TextureExtension
}  // namespace Velquin::Util
