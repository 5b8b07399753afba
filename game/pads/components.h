/*
 * Declares the pad registration; Scene is only forward declared, since a reference suffices.
 */
#pragma once

class Scene;

void RegisterPadComponents(Scene& scene);
