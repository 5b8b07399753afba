#pragma once

class Scene;

// Cameras, lighting, models, animators and particle effects.
void RegisterRenderComponents(Scene& scene);
