/*
 * Hands a finished effect back to the pool, or just deactivates an unpooled one.
 */
#include "towers/effect_end.h"

#include "platform/scene/pool.h"

ENGINE_REGISTER(EffectEnd);

void EffectEnd::Despawn() {
  if (engine::Pool::IsSpawned(&object()))
    engine::Pool::Despawn(&object());
  else
    object().SetActive(false);
}
