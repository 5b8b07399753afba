/*
 * Copies a template under a parent with a given pose, and adds destroy and layer helpers that
 * accept null.
 */
#include "foundation/util/object_util.h"

namespace Velquin::Util::ObjectUtil {

Object* Instantiate(Object* prefab, const Placement& placement) {
  if (!prefab) {
    Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
    return nullptr;
  }
  // The callback holds `placement` by reference, so it has to run before this function returns.
  return &Scene::Get().Instantiate(*prefab, placement.parent, [&placement](Object& copy) {
    copy.SetLocalPosition(placement.position);
    copy.SetLocalScale(placement.scale);
    copy.SetLocalRotation(placement.rotation);
  });
}

void SafeDestroy(const Component* component) {
  if (component) component->Owner().Destroy();
}

void ChangeLayerWithAllChilds(Object* object, int layer) {
  if (object) object->Walk([layer](Object& each) { each.SetLayer(layer); });
}

}  // namespace Velquin::Util::ObjectUtil
