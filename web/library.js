// JavaScript helpers that SDL's audio calls from its own inline JavaScript (which the compiler does not
// read for dependencies): asked for here, so that the output keeps them.
mergeInto(LibraryManager.library, {
  flakstorm_sdl_helpers__deps: ['$dynCall', '$autoResumeAudioContext'],
  flakstorm_sdl_helpers: function () {},
});
