#pragma once

class Scene;

// The library's ready-made movers and widgets, for any scene that wants them.
void RegisterStockComponents(Scene& scene);
