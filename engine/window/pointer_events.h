#pragma once

struct SDL_Window;
union SDL_Event;

// Hands a mouse or finger event to the engine's input, in screen pixels. Other events are ignored.
void FeedPointers(const SDL_Event& event, SDL_Window* window);
