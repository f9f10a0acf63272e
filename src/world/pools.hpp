// `GUtilsPool`: pools that hand released objects out again. No pool destroys, resets, activates or deactivates what it
// holds, and each hands out first what it was given last.
#pragma once

#include "world/pool/chain_pool.hpp"
#include "world/pool/indexed_pools.hpp"
#include "world/pool/object_pool.hpp"
#include "world/pool/poolable.hpp"
#include "world/pool/scene_pools.hpp"
