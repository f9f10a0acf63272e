from .canyon import canyon
from .city import city
from .coast import coast
from .meadow import meadow
from .mountain import mountain

TRACKS = (meadow, coast, canyon, mountain, city)
