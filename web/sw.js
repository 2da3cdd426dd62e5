// Keeps the game playable without the network once it has been opened: every file of the page is kept
// in the cache as it is fetched. The network is asked first, so a new build replaces the old one; when
// it can't be reached, the kept copy answers.
const CACHE = 'flakstorm-v1';
const SHELL = ['./', 'index.html', 'app.css', 'flakstorm.js', 'flakstorm.wasm', 'flakstorm.data',
               'manifest.webmanifest', 'flakstorm.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true })
    .then((kept) => kept || Response.error())));
});
