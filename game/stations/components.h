/*
 * Declares the station registration, which needs only a reference to Scene.
 */
#pragma once

class Scene;

void RegisterStationComponents(Scene& scene);
