// `GUtilsPhys`: the library's physics class, which has no members.
#pragma once

namespace velzar::GUtilsPhys {}
