#include "viruraro_core/tmeresutvonal.h"
