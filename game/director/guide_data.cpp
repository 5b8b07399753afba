/*
 * Ties each tutorial record to the field names its data is kept under, from one step up to the two
 * lists by stage.
 */
#include "game/director/guide_data.h"

#include "engine/assets/fields.h"
#include "game/build/area.h"

void Guide::Declare(Fields& f) {
  f("transform", transform);
  f("textID", textID);
  f("modelOffsetPosition", modelOffsetPosition);
  f("checkArea", checkArea);
  f("createObject", createObject);
  f("disableObject", disableObject);
}

void StageGuide::Declare(Fields& f) { f("guide", guide); }

void GuideData::Declare(Fields& f) {
  f("stageGuide", _stageGuide);
  f("stageFinishGuide", _stageFinishGuide);
}
