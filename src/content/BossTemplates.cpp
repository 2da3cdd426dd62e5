#include "content/BossTemplates.h"

namespace BossTemplates {

void RegisterAll() { RegisterBlimp(); }

}  // namespace BossTemplates
