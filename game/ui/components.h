/*
 * Declares the call that registers the game's UI components with a scene.
 */
#pragma once

class Scene;

void RegisterGameUiComponents(Scene& scene);
