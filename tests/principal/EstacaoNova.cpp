/*
 * Sets up and takes down a station on a database copy in a temporary folder. Abre must succeed
 * before Empresa is used, since that rereads the company through the open data module. Fecha also
 * clears the global session state, so that the next test starts without it.
 */
#include "EstacaoNova.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QCoreApplication>

bool EstacaoNova::Abre(int dialeto)
{
    arquivo = pasta.filePath("novo.fdb");
    if (!pasta.isValid() || !test::CopiaBanco(test::ModeloNovoBanco(dialeto).arquivo, arquivo))
        return false;
    tela = std::make_unique<ui::ScriptedInteraction>();
    principal = CriarFmPrincipal();
    dm = test::AbreSessaoSysdba(pasta.path(), arquivo);
    dmGlobal = dm.get();
    if (!dm->Database1.Connected())
        return false;
    principal->show();
    QCoreApplication::processEvents();
    return true;
}

void EstacaoNova::FechaJanelas()
{
    // Abre can fail before the interaction exists, so tela may be null here.
    if (tela)
        tela->CancelUnscripted = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<ui::Form*>(w); f && f->isVisible())
            ui::Guard([f] { f->Close(); });
    // Qt's processEvents does not carry out deleteLater requests, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EstacaoNova::Fecha()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete fmPrincipal;
    dm.reset();
    // The global pointer would otherwise still point at the data module just destroyed.
    dmGlobal = nullptr;
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    tela.reset();
}

void EstacaoNova::Executa(const QString& sql) const { test::ExecOn(arquivo, sql); }

void EstacaoNova::Empresa(const QString& atribuicoes) const
{
    Executa("update EA set " + atribuicoes + " where CODIGO = '01'");
    // An open dataset keeps the row it read; reopening it brings in the updated columns.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
}

bool TextoDeFalha(const QString& texto)
{
    // Matching is case-sensitive and by substring, hence both "Invalid" and "invalid"; an empty
    // text matches none.
    static const char* const textos[] = {
        "Dynamic SQL", "SQL error", "Field '", "not found", "Column unknown", "Table unknown", "unknown",
        "Cannot perform", "closed dataset", "inexistente no banco", "violation", "Operation", "exception",
        "Erro do banco", "Ocorreu um problema ao abrir os dados", "Statement failed", "Invalid", "invalid",
        "Access violation", "Error",
    };
    for (const char* t : textos)
        if (texto.contains(QString::fromUtf8(t)))
            return true;
    return false;
}
