#!/usr/bin/env python3
"""Serves the browser build on localhost only: python3 serve.py [PORT] (8080 by default)."""
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    def log_message(self, format, *args):
        # Quiet unless asked: FLAKSTORM_SERVE_LOG=1 prints every request.
        if os.environ.get("FLAKSTORM_SERVE_LOG"):
            super().log_message(format, *args)

    def end_headers(self):
        # The page is rebuilt in place: the browser asks again each time (the service worker keeps the copy
        # for offline play).
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8080
    folder = os.path.dirname(os.path.abspath(__file__))
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Flakstorm: http://localhost:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
