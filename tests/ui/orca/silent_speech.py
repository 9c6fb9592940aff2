"""A speech server for Orca that makes no sound.

Orca writes every utterance to its debug log before it hands it to the
speech server, so a test reads what Orca says from that log. With this
server Orca needs no speech-dispatcher, no synthesizer and no sound card,
and no other session on the machine can hold it up.
"""

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []
