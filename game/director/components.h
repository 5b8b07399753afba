/*
 * Declares the single call that registers the director's component types with a scene.
 */
#pragma once

class Scene;

void RegisterDirectorComponents(Scene& scene);
