/*
 * Offers the one call that registers character components with a scene.
 */
#pragma once

class Scene;

void RegisterCharacterComponents(Scene& scene);
