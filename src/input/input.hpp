// The whole touch input layer, `GUtilsInput`.
#pragma once

#include "input/area_queries.hpp"
#include "input/areas.hpp"
#include "input/input_log.hpp"
#include "input/maps.hpp"
#include "input/named_inputs.hpp"
#include "input/touches.hpp"
#include "input/virtual_input.hpp"
