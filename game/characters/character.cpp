/*
 * Hands out a walking character's animator, agent and stack, and sets how packages sit on that
 * stack. Validate demands the parts because the accessors dereference them without a check.
 */
#include "game/characters/character.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/navigation/nav_agent.h"
#include "game/stations/cafe.h"

void Character::Declare(Fields& f) {
  f("animator", _thisAnimator);
  f("agent", _thisAgent);
  f("modelTransform", _modelTransform);
  f("itemParent", _getItems.anchor);
}

void Character::Validate() const {
  Require(_thisAnimator && _thisAgent && _modelTransform && _getItems.anchor,
          "needs animator, agent, modelTransform and itemParent");
}

void Character::OnEnable() {
  _getItems.packageOffset = {0, Game().coffeePackagePositionY, Game().coffeePackagePositionZ};
}

Animator& Character::ThisAnimator() const { return *_thisAnimator; }

NavAgent& Character::ThisAgent() const { return *_thisAgent; }

// Nothing here watches the stack, so this has to be called after it fills or empties.
void Character::CarryAnimation() const { _thisAnimator->SetFloat("Carry", _getItems.IsEmpty() ? 0 : 1); }
