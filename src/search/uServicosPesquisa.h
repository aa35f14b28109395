#pragma once
// The routines of other subsystems that the search windows call, each empty until its owner registers it:
// the customer picker, the seller restriction of the customer search, the lot expiry text and the picture
// viewer.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

struct TServicosPesquisa {
    // The customer picker: true and the chosen code when confirmed.
    std::function<bool(QString& codigo)> SelecionaCliente;
    // The lines the seller restriction adds to a customer search (seller column, customer-type column).
    std::function<QStringList(const QString& campoVendedor, const QString& campoTipo)> VerificaRestricaoVendedor;
    // The expiry text of a lot row (product, indefinite flag, date).
    std::function<QString(const QString& produto, const QString& indeterminado, const QDate& data)>
        RetornaGetTextVencimentoLoteNs;
    // Shows a picture file.
    std::function<void(const QString& arquivo)> MostrarImagemArquivo;
};
TServicosPesquisa& ServicosPesquisa();
