#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

class Camera;
class RenderTarget;
class Texture;

namespace Velquin::Util {

namespace TextureScaleUtil {

// Resizes it in place, in bands on worker threads, and returns when that is done.
void ChangeScale(Texture* texture, int width, int height, bool useBilinear);

}  // namespace TextureScaleUtil

namespace ScreenShotUtil {

enum class EOutputPostProcessing { None, ChangeScale };

// Saves a square PNG of what the camera sees, or of its own target as that stands. Afterwards the camera
// draws to the screen. False, with an error in the log, if nothing was written.
bool SaveScene(std::string folder, std::string fileName, Camera* camera, int outputSize);

}  // namespace ScreenShotUtil

// Each does nothing if an argument is null.
namespace TextureExtension {

// OpenGL counts rows from the bottom.
inline constexpr bool IsCoordLB = true;

// Draws once, enabled or not. The camera keeps the target.
void CaptureJob(Camera& camera, const std::shared_ptr<RenderTarget>& target);
void Capture(const std::shared_ptr<RenderTarget>& target, Camera* camera);
void Capture(const std::shared_ptr<RenderTarget>& target, Camera* camera, int cullingMask);

// The source rectangle's rows count from the source's top.
void PictureJob(const RenderTarget& source, Texture& texture, const Rect& sourceRect, int dstX, int dstY);
void Picture(const RenderTarget* source, Texture* texture, const Rect& sourceRect, int dstX = 0,
             int dstY = 0);
void Picture(const RenderTarget* source, Texture* texture, int srcX = 0, int srcY = 0, int dstX = 0,
             int dstY = 0);

}  // namespace TextureExtension
}  // namespace Velquin::Util
