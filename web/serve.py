#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1: serve.py FOLDER [PORT]

Sends the gzip copy of a file (FILE.gz beside it) to a browser that takes gzip, and the files
with validators only, so that a browser asks again each visit and gets "not modified" for what it
has. Prints the URL, then one line per response: method, path, status and the bytes of its body.
Port 0 (the default is 8080) takes a free one.
"""
import http.server
import os
import sys
import threading

LOG = threading.Lock()

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.html': 'text/html',
         '.webmanifest': 'application/manifest+json', '.png': 'image/png',
         '.data': 'application/octet-stream'}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        gz = path + '.gz'
        self.gzip = 'gzip' in self.headers.get('Accept-Encoding', '') and os.path.isfile(gz)
        self.served = gz if self.gzip else path
        return super().send_head()

    def translate_path(self, path):
        served = getattr(self, 'served', None)
        if served is not None:
            return served
        return super().translate_path(path)

    def guess_type(self, path):
        base = path[:-3] if path.endswith('.gz') and getattr(self, 'gzip', False) else path
        return TYPES.get(os.path.splitext(base)[1], 'application/octet-stream')

    def end_headers(self):
        if getattr(self, 'gzip', False):
            self.send_header('Content-Encoding', 'gzip')
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def copyfile(self, source, outputfile):
        before = source.tell()
        super().copyfile(source, outputfile)
        self.body_bytes = source.tell() - before

    def log_request(self, code='-', size='-'):
        self.code = code

    def handle_one_request(self):
        self.served = None
        self.gzip = False
        self.body_bytes = 0
        self.code = None
        super().handle_one_request()
        if self.code is not None:
            with LOG:  # one line a response, whole, from any of the server's threads
                print(f'{self.command} {self.path} {int(self.code)} {self.body_bytes}', flush=True)


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
