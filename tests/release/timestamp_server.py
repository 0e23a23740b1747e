#!/usr/bin/env python3
"""A time-stamping server for signing tests, on this machine only.

    timestamp_server.py CERT.pem KEY.pem DIR

Answers RFC 3161 time-stamp requests posted over HTTP to 127.0.0.1, signed
by CERT with KEY through `openssl ts -reply`; keeps its settings in DIR and
writes the port it listens on to DIR/port once it accepts requests. Runs
until it is ended.
"""
import http.server
import os
import subprocess
import sys


def main():
    cert, key, work = sys.argv[1:]
    port_file = os.path.join(work, "port")
    config = os.path.join(work, "tsa.cnf")
    serial = os.path.join(work, "serial")
    with open(serial, "w") as f:
        f.write("01\n")
    with open(config, "w") as f:
        f.write(
            "[ tsa ]\n"
            "default_tsa = tsa_config\n"
            "[ tsa_config ]\n"
            f"serial = {serial}\n"
            f"signer_cert = {cert}\n"
            f"signer_key = {key}\n"
            "signer_digest = sha256\n"
            "default_policy = 1.2.3.4.1\n"
            "digests = sha256\n"
            "ess_cert_id_alg = sha256\n"
        )

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            request = self.rfile.read(int(self.headers.get("Content-Length", 0)))
            reply = subprocess.run(
                ["openssl", "ts", "-reply", "-config", config,
                 "-queryfile", "/dev/stdin", "-out", "/dev/stdout"],
                input=request, capture_output=True)
            if reply.returncode != 0:
                sys.stderr.write(reply.stderr.decode(errors="replace"))
                self.send_error(500)
                return
            self.send_response(200)
            self.send_header("Content-Type", "application/timestamp-reply")
            self.send_header("Content-Length", str(len(reply.stdout)))
            self.end_headers()
            self.wfile.write(reply.stdout)

        def log_message(self, format, *args):
            sys.stderr.write(format % args + "\n")

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    with open(port_file + ".part", "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(port_file + ".part", port_file)
    server.serve_forever()


main()
