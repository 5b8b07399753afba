/*
 * Registers with a scene the components that its UI is built from: the canvas and plain widgets
 * first, then the controls.
 */
#include "engine/ui/components.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

void RegisterUiComponents(Scene& scene) {
  scene.Register<Canvas, Widget, CanvasGroup, Mask, Row, SafeArea, Image, Text>();
  scene.Register<Button, Toggle, Slider, Dropdown, ScrollView>();
}
