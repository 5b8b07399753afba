/*
 * Declares the one call that registers the build components with a scene.
 */
#pragma once

class Scene;

void RegisterBuildComponents(Scene& scene);
