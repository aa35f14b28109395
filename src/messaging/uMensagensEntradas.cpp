// The mail entries of the other packages: their texts turned into the windows' own arguments.
#include "messaging/uMensagensEntradas.h"
#include "messaging/Uemailauto.h"
#include "messaging/Uemailsmtp.h"
#include "platform/ui/Guard.h"
#include <QString>
#include <QStringList>

namespace {
QString Texto(const char* t) { return t ? QString::fromUtf8(t) : QString(); }
} // namespace

bool ConfigurarSMTP(const char* arquivo, const char* sufixo)
{
    bool r = false;
    ui::Guard([&] { r = ConfigurarSMTP(Texto(arquivo), Texto(sufixo)); });
    return r;
}

bool EditorEmail(const char* para, const char* cc, const char* cco, const char* assunto, const char* html,
                 const char* anexos, const char* arquivo, const char* sufixo)
{
    bool r = false;
    ui::Guard([&] {
        const QStringList lista = Texto(anexos).split(';', Qt::SkipEmptyParts);
        r = EditorEmail(Texto(para), Texto(cc), Texto(cco), Texto(assunto), Texto(html),
                        lista.isEmpty() ? nullptr : &lista, Texto(arquivo), Texto(sufixo));
    });
    return r;
}

void PesquisarEmailCodigoAleatorio(const char* codigos, const char* mensagem, int destino)
{
    ui::Guard([&] { PesquisarEmailCodigoAleatorio(Texto(codigos), Texto(mensagem), destino); });
}
