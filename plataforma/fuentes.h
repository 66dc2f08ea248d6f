#pragma once
// The fonts the layouts were designed with resolve to installed metric twins
// (Arial -> Liberation Sans, Courier New -> Liberation Mono, ...). Called once at start.
void SustituirFuentes();
