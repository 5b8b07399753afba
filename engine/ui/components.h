/*
 * Declares the one call that makes the UI components known to a scene.
 */
#pragma once

class Scene;

void RegisterUiComponents(Scene& scene);
